#!/usr/bin/env bash
# Builds the program and starts it on this desktop.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${program_packages[@]}"

build_dir="$repo_root/build/release"
cmake -S "$repo_root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKRV_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target krv -j "$jobs"

exec "$build_dir/app/krv" "$@"
