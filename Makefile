# Convenience front end over CMake.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build program test run clean format check-format update-golden import-devices

# make alone builds with what is installed; `make test` and `make run`
# install the packages they need first.
all: build

# The Debian packages the build and the tests need (installed when missing).
deps:
	@sh tools/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The library and the program alone, without the tests.
program: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target picmac

test: deps
	@$(MAKE) --no-print-directory build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# make run SRC=examples/blink54.asm: builds only what the run needs.
run: deps
	@test -n "$(SRC)" || { echo "usage: make run SRC=path/to/source.asm"; exit 64; }
	@$(MAKE) --no-print-directory program
	$(BUILD)/bin/picmac $(SRC)

# Rewrites the expected files of the golden runs (tests/golden) and the
# inline expectations (tests/inline) from what the build prints now.  Read
# every changed line of the diff before committing it.
update-golden: build
	cd $(BUILD) && PICMAC_UPDATE_EXPECTED=1 ctest -R 'GoldenTest|InlineTest' -j $(JOBS)

clean:
	rm -rf $(BUILD)

# Writes the device table (procdefs/devices/, procdefs/devices.def) again
# from what gputils knows of each part; needs gpasm and its headers.  Read
# the diff before committing it.
import-devices:
	python3 tools/import-devices procdefs

# Rewrites every C++ file in the style of .clang-format; CI checks it.
format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

check-format:
	@sh tools/check-format

# The whole test suite built with the address and undefined-behaviour
# sanitizers, in a build directory of its own; any report fails its test.
ASAN_BUILD ?= build-asan
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: sanitize fuzz fuzz-build

sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DPICMAC_SANITIZE=address,undefined $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# The libFuzzer targets (clang), in a build directory of their own; every
# target runs FUZZ_SECONDS, or only those named in FUZZ_TARGETS (see
# fuzz/run-fuzzers), in FUZZ_JOBS processes at once.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?=
FUZZ_JOBS ?= 1

fuzz-build:
	@command -v clang++ >/dev/null 2>&1 || { echo "make fuzz needs clang++ and libFuzzer: apt-get install clang libclang-rt-14-dev"; exit 1; }
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DPICMAC_FUZZ=ON -DPICMAC_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# The differential test against gpasm (tests/differential) runs beside them
# as the target `differential`, from the test build; FUZZ_JOBS processes run
# each target at once.
fuzz: fuzz-build
	@$(MAKE) --no-print-directory build
	DIFFERENTIAL_TEST=$(abspath $(BUILD))/bin/differential_test FUZZ_JOBS=$(FUZZ_JOBS) \
	  sh fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# picmac built with optimisation in a build directory of its own, timed
# against gpasm on generated programs of 1,000 to 64,000 lines; the table
# goes to docs/performance.md (see bench/run.sh; BENCH_RUNS, BENCH_SIZES).
BENCH_BUILD ?= build-bench
BENCH_CXX ?= g++
BENCH_CC ?= gcc

.PHONY: bench

bench: deps
	@sh tools/install-deps hyperfine valgrind
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPICMAC_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target picmac
	$(BENCH_CXX) -std=c++20 -O2 -Wall -Wextra -Werror bench/gen_program.cpp -o $(BENCH_BUILD)/gen_program
	$(BENCH_CC) -std=c11 -O2 -Wall -Wextra -Werror bench/io_floor.c -o $(BENCH_BUILD)/io_floor
	bash bench/run.sh $(BENCH_BUILD)/bin/picmac $(BENCH_BUILD)/gen_program $(BENCH_BUILD)/io_floor docs/performance.md
