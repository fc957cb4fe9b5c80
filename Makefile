# The commands a newcomer runs. Each one sets the machine up first; `make` alone lists them.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=
# Where `make install` puts the game: PREFIX/bin, PREFIX/share/quillmoor, ...
PREFIX ?= /usr/local
# Seconds each fuzz target runs for.
FUZZ_SECONDS ?= 20
FUZZ_TARGETS = asset_loader serializer
# What `make run` builds: the game and its tools, not the tests and benchmarks.
RUN_TARGETS = quillmoor quillmoor-levels prefs-crash-test

.PHONY: help setup run install test bench asan fuzz web web-test format clean

help:
	@echo 'make run [ARGS="..."]       set up the machine, build the release game and start it (quillmoor --help lists ARGS)'
	@echo 'make test                   set up the machine, run the checks, build the debug configuration, run every test and the install check'
	@echo 'make install [PREFIX=DIR]   build the release game and install it under PREFIX (default /usr/local)'
	@echo 'make bench                  build release and run every benchmark in bench/'
	@echo 'make asan                   the test suite under AddressSanitizer and UndefinedBehaviorSanitizer'
	@echo 'make fuzz [FUZZ_SECONDS=N]  run the libFuzzer targets, N seconds each (default 20)'
	@echo 'make format                 clang-format every source file'
	@echo 'make setup                  install the Debian packages that are missing'
	@echo 'make web                    optional: the game for browsers in build/web/ (emscripten), then make web-test'
	@echo 'make clean                  remove build/'

setup:
	@scripts/setup

run: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target $(RUN_TARGETS)
	build/release/bin/quillmoor $(ARGS)

install: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target quillmoor quillmoor-levels
	cmake --install build/release --prefix "$(PREFIX)"

test: setup
	scripts/check-format
	scripts/check-layers
	scripts/check-backend
	scripts/check-layers-test
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)
	JOBS=$(JOBS) scripts/check-install
	JOBS=$(JOBS) scripts/web-test

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@set -e; for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

asan: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# libFuzzer (clang) on the asset loader and the serialised-object reader, each for FUZZ_SECONDS.
# New inputs go to build/fuzz/corpus, findings to build/fuzz/findings; the committed seeds in
# tests/fuzz/corpus are only read.
fuzz:
	@scripts/setup fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@set -e; mkdir -p build/fuzz/findings; for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz_$$t ($(FUZZ_SECONDS) s)"; mkdir -p build/fuzz/corpus/$$t; \
	  build/fuzz/bin/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -dict=tests/fuzz/json.dict -artifact_prefix=build/fuzz/findings/$$t- \
	    build/fuzz/corpus/$$t tests/fuzz/corpus/$$t; \
	done

# The game for browsers in build/web: index.html, quillmoor.js, quillmoor.wasm, quillmoor.data.
web:
	@scripts/setup web
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# The browser build opened in headless Chromium (also part of `make test` when the web packages
# are installed).
web-test:
	JOBS=$(JOBS) scripts/web-test

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
