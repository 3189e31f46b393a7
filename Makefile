# The two commands of the README: `make run` and `make test`.
BUILD ?= build
# The same suite again under ASan and UBSan, built with clang, with the fuzz targets.
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: deps deps-test configure build run test test-sanitize deb

# `make run` installs only what building and running need; `make test` adds the test tools.
deps:
	bash scripts/install-deps.sh run

deps-test:
	bash scripts/install-deps.sh test

# Without the test set installed, `make run` builds no tests nor benchmarks.
TESTING ?= ON
configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$(TESTING)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: deps
	$(MAKE) build TESTING=OFF
	$(BUILD)/jalvo-bench

test: deps-test
	$(MAKE) build TESTING=ON
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitize

# The Debian package, in the parent folder, then lintian on it.
deb: deps-test
	dpkg-buildpackage -us -uc -b -j$(JOBS)
	lintian --fail-on error,warning ../jalvo-bench_*.changes

test-sanitize: deps-test
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DJALVO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)
