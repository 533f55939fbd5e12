# Wrappers around CMake. `make run` starts the viewer on the bundled content, `make test` runs
# every suite. Each target first installs the Debian packages its purpose needs and no others
# (tools/install-deps.sh; as root, or through sudo). CMAKE_ARGS go to every configuration, such
# as -DCMAKE_COMPILE_WARNING_AS_ERROR=ON in continuous integration.

BUILD_DIR ?= build
VIEWER := $(BUILD_DIR)/Rossiya
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_ARGS ?=

.PHONY: build run test sanitize bench fuzz fuzz-run screenshots dist clean

# Configures and builds the given preset. `build` makes the viewer alone, in the same directory
# as the suites.
define configure_and_build
	cmake --preset $(1) $(CMAKE_ARGS)
	cmake --build --preset $(1) -j $(JOBS)
endef

build:
	@tools/install-deps.sh run
	$(call configure_and_build,viewer)

run: build
	cd data && ../$(VIEWER)

# A real window manager answers in its own time, and under load now and then too late for a
# check; a test that fails is run once more, and fails the suite only if it fails again.
CTEST_RETRY := --repeat until-pass:2

test:
	@tools/install-deps.sh test
	$(call configure_and_build,release)
	ctest --preset release -j $(JOBS) $(CTEST_RETRY)

sanitize:
	@tools/install-deps.sh test
	$(call configure_and_build,sanitize)
	ctest --preset sanitize -j $(JOBS) $(CTEST_RETRY)

bench:
	@tools/install-deps.sh bench
	$(call configure_and_build,bench)
	bench/run.sh build-bench

fuzz:
	@tools/install-deps.sh fuzz
	$(call configure_and_build,fuzz)

# Every fuzz target for FUZZ_SECONDS on its committed corpus, side by side.
fuzz-run:
	@tools/install-deps.sh fuzz
	cmake --preset fuzz $(CMAKE_ARGS)
	JOBS=$(JOBS) fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# The README's screenshots, from the viewer that `make build` leaves.
screenshots: build
	@tools/install-deps.sh screenshots
	tools/screenshots.py $(VIEWER)

# The release's source tarball, as Debian's packaging takes it: the last commit without debian/,
# made by git archive, so that the same commit always gives the same bytes. It lands beside the
# source directory, where dpkg-buildpackage looks for it, or in DIST_DIR.
VERSION := $(shell sed -n 's/^project(Rossiya VERSION \([0-9.]*\) .*)$$/\1/p' CMakeLists.txt)
DIST_DIR ?= ..

dist:
	git archive --format=tar.gz --prefix=rossiya-$(VERSION)/ \
		--output=$(DIST_DIR)/rossiya_$(VERSION).orig.tar.gz HEAD -- . ':!debian'

clean:
	rm -rf build build-sanitize build-bench build-fuzz
