#!/usr/bin/env bash
# Builds the program and starts it on this desktop. It is the release build of
# the `default` preset, the very build whose tests the test command runs; that
# preset configures the tests as well, so their packages are installed too.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${program_packages[@]}" "${test_packages[@]}"

cd "$repo_root"
cmake --preset default >/dev/null
cmake --build --preset default --target krv -j "$jobs"

exec "$repo_root/build/default/app/krv" "$@"
