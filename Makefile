# The two commands of the README: `make run` and `make test`.
# The builds are the presets of CMakePresets.json: default in build/, the
# same suite under ASan and UBSan (clang, with the fuzz targets) in
# build-sanitize/.
JOBS ?= $(shell nproc)
# Without the test set installed, `make run` builds no tests nor benchmarks.
TESTING ?= ON
# `make test`, which is what CI runs, turns every warning into an error.
WERROR ?= OFF
# The Windows cross-build; Qt for Windows is cached in $(JALVO_CACHE), or
# ~/.cache/jalvo-bench (see the README).
WINDOWS_BUILD ?= build-windows
# The program in the default build (build/, CMakePresets.json).
include scripts/bench-path.env
BENCH := build/$(BENCH_IN_BUILD)

.PHONY: deps deps-test deps-deb configure build run test test-sanitize deb windows test-windows

# `make run` installs only what building and running need; `make test` adds
# the test tools; `make deb` only the package's Build-Depends and lintian.
deps:
	bash scripts/install-deps.sh run

deps-test:
	bash scripts/install-deps.sh test

deps-deb:
	bash scripts/install-deps.sh deb

configure:
	cmake --preset default -DBUILD_TESTING=$(TESTING) -DJALVO_WERROR=$(WERROR)

build: configure
	cmake --build --preset default -j $(JOBS)

run: deps
	$(MAKE) build TESTING=OFF
	$(BENCH)

test: deps-test
	$(MAKE) build TESTING=ON WERROR=ON
	ctest --preset default -j $(JOBS)
	$(MAKE) test-sanitize
	$(MAKE) test-windows

# The Debian package, in the parent folder, then lintian on it.
deb: deps-deb
	dpkg-buildpackage -us -uc -b -j$(JOBS)
	lintian --fail-on error,warning ../jalvo-bench_*.changes

test-sanitize: deps-test
	cmake --preset sanitize -DJALVO_WERROR=ON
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
