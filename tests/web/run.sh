#!/usr/bin/env bash
# The browser test: run.sh BUILD_WEB REPLAY_TOOL, the build served by tools/web/serve.py. Installs
# its two npm packages into a cache directory beside the build (the versions are pinned in
# package.json) and Debian's chromium and nodejs when they are missing.
set -euo pipefail
web=$(cd "$1" && pwd) replay=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
here=$(cd "$(dirname "$0")" && pwd)
need=()
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || need+=(chromium)
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi
modules="$web/browser-test"
mkdir -p "$modules"
cp "$here/package.json" "$here/browser_test.mjs" "$modules/"
[ -d "$modules/node_modules/puppeteer-core" ] || (cd "$modules" && npm install --no-audit --no-fund --silent)
cd "$modules"
exec node browser_test.mjs "$web" "$replay" "$here/lesson.replay" "$here/touch.replay" \
  "$here/../../tools/web/serve.py"
