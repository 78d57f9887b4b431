#!/usr/bin/env bash
# Builds the browser version (installing what it lacks, the libraries on the first run) and serves
# it on this machine: open the address it prints. --no-serve only builds it, into build/web/site.
#
#   tools/web/serve.sh [--port PORT] [--no-serve]
set -euo pipefail
cd "$(dirname "$0")/../.."
port=8000
serve=true
while (($#)); do
  case $1 in
    --port) port=$2; shift 2 ;;
    --no-serve) serve=false; shift ;;
    *) echo "usage: tools/web/serve.sh [--port PORT] [--no-serve]" >&2; exit 2 ;;
  esac
done
tools/install-deps.sh --web
cmake --preset web >/dev/null
cmake --build --preset web
$serve || exit 0
echo "Serving the game at http://127.0.0.1:$port/ (Ctrl-C stops it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
