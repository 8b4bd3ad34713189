# Two entry points: `make run` builds and starts the game, `make test` builds and runs the suite.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: run test setup release test-build bench clean

setup:
	bash tools/setup.sh

release: setup
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	./$(RELEASE_DIR)/varnholt

test-build: setup
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DVARNHOLT_SANITIZE=ON -DVARNHOLT_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)

test: test-build
	cd $(TEST_DIR) && ctest --no-tests=error --output-on-failure -j $(JOBS)

bench: release
	cmake -S . -B $(RELEASE_DIR) -DVARNHOLT_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	bash bench/run.sh $(RELEASE_DIR)

clean:
	rm -rf build
