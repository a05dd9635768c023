# Convenience front end over CMake.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build test run clean

all: build

# The Debian packages the build and the tests need (installed when missing).
deps:
	@sh tools/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# make run SRC=examples/blink54.asm
run: build
	@test -n "$(SRC)" || { echo "usage: make run SRC=path/to/source.asm"; exit 64; }
	$(BUILD)/bin/picmac $(SRC)

clean:
	rm -rf $(BUILD)
