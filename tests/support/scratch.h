// A scratch directory for tests that write files, and a way to lose the right to write where the
// file modes say so, also when the tests run as root (root passes every permission check, so
// it steps down to the unprivileged user for a while).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace scratch {

class Dir {
  public:
    Dir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "veldaro-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no scratch directory";
        path_ = pattern;
        // Open to the unprivileged user as well.
        std::filesystem::permissions(path_, std::filesystem::perms(0755));
    }
    ~Dir() {
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    Dir(const Dir&) = delete;
    Dir& operator=(const Dir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// While it lives, a process that runs as root acts as the unprivileged user "nobody", so that
// file modes bind it; any other process stays as it is (modes bind it already).
class Unprivileged {
  public:
    Unprivileged() : root_(geteuid() == 0) {
        if (root_) {
            EXPECT_EQ(setegid(65534), 0);
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~Unprivileged() {
        if (root_) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

  private:
    bool root_;
};

}  // namespace scratch
