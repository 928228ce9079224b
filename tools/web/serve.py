#!/usr/bin/env python3
"""Serves the browser build for a local try: serve.py DIRECTORY [PORT].

Each file goes out as the precompressed copy beside it that the browser accepts (NAME.br, else
NAME.gz) with its Content-Encoding, and with the type of NAME itself, so the course downloads
as it would from a static server set up for it. Port 0 takes a free port; the address is the
first line printed. Only 127.0.0.1 is listened on.
"""
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and q[2:].strip() in ("0", "0.0", "0.00", "0.000"):
            continue
        codings.add(name.strip().lower())
    return codings


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        allowed = accepted(self.headers.get("Accept-Encoding"))
        for coding, suffix in ENCODINGS:
            if coding in allowed and os.path.isfile(path + suffix):
                return self.send_file(path + suffix, self.guess_type(path), coding)
        return self.send_file(path, self.guess_type(path), None)

    def send_file(self, path, content_type, coding):
        f = open(path, "rb")
        try:
            status = os.fstat(f.fileno())
            self.send_response(200)
            self.send_header("Content-Type", content_type)
            if coding:
                self.send_header("Content-Encoding", coding)
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Content-Length", str(status.st_size))
            self.send_header("Last-Modified", self.date_time_string(int(status.st_mtime)))
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: serve.py DIRECTORY [PORT]")
    directory = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    if not os.path.isfile(os.path.join(directory, "index.html")):
        sys.exit(f"serve.py: no index.html in {directory} (build it with ./veldaro.sh web)")

    def handler(*args, **kwargs):
        return Handler(*args, directory=directory, **kwargs)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"Veldaro: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
