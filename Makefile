# The commands a newcomer runs. Each one sets the machine up first.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: setup run test bench asan format clean

setup:
	@scripts/setup

run: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	build/release/bin/quillmoor $(ARGS)

test: setup
	scripts/check-layers
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@set -e; for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

asan: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
