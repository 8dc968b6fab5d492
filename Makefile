# make run   - installs what is missing, builds, starts Quillane
# make test  - installs what is missing, builds, runs every test
# make build - builds build/quillane
# make bench - runs the benchmarks
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# A compiler cache, where one is installed, makes rebuilds in fresh clones quick.
LAUNCHER   := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: deps configure build run test test-core-asan bench clean

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(LAUNCHER)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quillane

# The core's tests also run under AddressSanitizer and UBSan.
test-core-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DQUILLANE_CORE_ONLY=ON -DQUILLANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(LAUNCHER)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmarks are built as well (not run), so that none stops compiling
# unseen.
test: build test-core-asan
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do QT_QPA_PLATFORM=offscreen $$b || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
