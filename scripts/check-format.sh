#!/usr/bin/env bash
# Fails when a C++ source of ours differs from what .clang-format makes of it.
# Generated tables (*.inc) are left as their generators write them.
#
#   scripts/check-format.sh          check, list the files that differ
#   scripts/check-format.sh --fix    rewrite them in place
set -euo pipefail
KAVREL_ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$KAVREL_ROOT"

mapfile -t sources < <(find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = --fix ]; then
    clang-format -i "${sources[@]}"
    exit 0
fi
# One run over all files; its warnings name each file and line that differ.
if ! report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
    echo "Not formatted by .clang-format (run scripts/check-format.sh --fix):" >&2
    grep -oE '^[^:]+:[0-9]+' <<<"$report" | sort -u -t: -k1,1 | sed 's/^/  /' >&2
    exit 1
fi
echo "Formatting: ${#sources[@]} files as .clang-format wants them."
