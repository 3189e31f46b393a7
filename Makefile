# The commands of the README: `make run`, `make check` (before a commit)
# and `make test` (the whole gate, which CI runs).
# The builds are the presets of CMakePresets.json, one folder each, so that
# going from one command to another compiles nothing that did not change:
# the program alone in build-run/ (`make run`, which installs none of the
# test tools), the tests and benchmarks with -Werror in build/ (`make check`),
# the same suite under ASan and UBSan (clang, with the fuzz targets) in
# build-sanitize/.
# Builds use every core unless told (JOBS=N); the tests that build something
# of their own (the Debian package, the 32-bit gauge) read it too.
JOBS ?= $(shell nproc)
export JOBS
# `make test-windows` turns every warning into an error.
WERROR ?= OFF
# The Windows cross-build; Qt for Windows is cached in $(JALVO_CACHE), or
# ~/.cache/jalvo-bench (see the README).
WINDOWS_BUILD ?= build-windows
# The program in the run preset's folder.
include scripts/bench-path.env
BENCH := $(RUN_BUILD)/$(BENCH_IN_BUILD)

.PHONY: deps deps-test deps-deb build-bench build run check test test-sanitize deb windows test-windows

# `make run` installs only what building and running need; `make test` adds
# the test tools; `make deb` only the package's Build-Depends and lintian.
deps:
	bash scripts/install-deps.sh run

deps-test:
	bash scripts/install-deps.sh test

deps-deb:
	bash scripts/install-deps.sh deb

# The program alone (the run preset).
build-bench: deps
	cmake --preset run
	cmake --build --preset run -j $(JOBS)

run: build-bench
	$(BENCH)

# The default build, with its tests and benchmarks and -Werror (the default
# preset).
build: deps-test
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# The default build and its whole CTest suite.
check: build
	ctest --preset default -j $(JOBS)

# check, then the same suite under the sanitizers, then the Windows build
# and its tests under Wine (the first time, Qt for Windows is built).
test: check
	$(MAKE) test-sanitize
	$(MAKE) test-windows

# The Debian package, in the parent folder, then lintian on it.
deb: deps-deb
	dpkg-buildpackage -us -uc -b -j$(JOBS)
	lintian --fail-on error,warning ../jalvo-bench_*.changes

test-sanitize: deps-test
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

windows:
	bash scripts/install-deps.sh windows
	JOBS=$(JOBS) bash scripts/windows/build.sh $(WINDOWS_BUILD) -DJALVO_WERROR=$(WERROR)

# The test programs under Wine, built with every warning an error, then the
# checks of the downloads (see scripts/windows/test.sh).
test-windows:
	$(MAKE) windows WERROR=ON
	JOBS=$(JOBS) bash scripts/windows/test.sh $(WINDOWS_BUILD)
