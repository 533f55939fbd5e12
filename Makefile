# Wrappers around CMake. `make run` starts the viewer on the bundled content, `make test` runs
# every suite. Both install the Debian packages they need first (as root, or through sudo).

BUILD_DIR ?= build
VIEWER := $(BUILD_DIR)/Rossiya
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: deps build run test sanitize bench fuzz fuzz-run clean

deps:
	@tools/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	cd data && ../$(VIEWER)

test: build
	ctest --preset release -j $(JOBS)

sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	bench/run.sh build-bench

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS on its committed corpus, side by side.
fuzz-run: deps
	cmake --preset fuzz
	JOBS=$(JOBS) fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-sanitize build-bench build-fuzz
