# The two commands of the README: `make run` and `make test`.
BUILD ?= build
# The same suite again under ASan and UBSan, built with clang, with the fuzz targets.
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
# The Windows cross-build; Qt for Windows is cached in $(JALVO_CACHE), or
# ~/.cache/jalvo-bench (see the README).
WINDOWS_BUILD ?= build-windows

.PHONY: deps configure build run test test-sanitize windows test-windows

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/jalvo-bench

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitize
	$(MAKE) test-windows

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DJALVO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

windows: deps
	bash scripts/windows/install-deps.sh
	JOBS=$(JOBS) bash scripts/windows/build.sh $(WINDOWS_BUILD)

test-windows: windows
	bash scripts/windows/test.sh $(WINDOWS_BUILD)
	bash scripts/windows/installer-check.sh $(WINDOWS_BUILD)
