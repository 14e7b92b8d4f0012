# Shared by run.sh and test.sh: install what is missing, from Debian's packages.
set -euo pipefail

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 4)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# What building the program needs: the compiler, CMake with Ninja, Qt 6 and the fonts the forms use.
program_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation fonts-dejavu-core)
# What the tests need besides: GoogleTest, poppler-utils to read the printed
# PDFs back, clang with its runtime for the fuzz build, clang-format for the
# house format, and Google Benchmark for the `bench` preset.
test_packages=(libgtest-dev poppler-utils clang libclang-rt-14-dev clang-format libbenchmark-dev)
