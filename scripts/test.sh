#!/usr/bin/env bash
# Builds everything and runs every test: the program's tests, the design library
# under AddressSanitizer + UndefinedBehaviorSanitizer, and a bounded fuzz run.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${program_packages[@]}" "${test_packages[@]}"

cd "$repo_root"

# The design library links no Qt: keep it that way.
if grep -rn --include='*.h' --include='*.cpp' '#include <Q' design/; then
    echo "design/ must not include Qt headers" >&2
    exit 1
fi

# Every source keeps the house format (.clang-format); the design tables opt
# out in place, where their columns are the data.
if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
    echo "run clang-format -i on the files above" >&2
    exit 1
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
: "${KRV_FUZZ_SECONDS:=30}"
export KRV_FUZZ_SECONDS

for preset in sanitize fuzz default; do
    echo "== $preset build"
    cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
done

for preset in sanitize fuzz default; do
    echo "== $preset tests"
    ctest --test-dir "build/$preset" --output-on-failure -j "$jobs"
done
