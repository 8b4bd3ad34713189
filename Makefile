# `make run` builds and starts the game, `make test` builds and runs the suite, `make install`
# installs the release build (PREFIX, default /usr/local), `make package` builds the Debian
# package varnholt_<version>_<arch>.deb in build/release.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: run test setup setup-test release test-build bench clean install package

setup:
	bash tools/setup.sh

setup-test:
	bash tools/setup.sh test

release: setup
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

install: release
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

package: release
	cd $(RELEASE_DIR) && SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(git log -1 --format=%ct)} cpack -G DEB
	@ls $(RELEASE_DIR)/varnholt_*.deb

run: release
	./$(RELEASE_DIR)/varnholt

test-build: setup-test
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DVARNHOLT_SANITIZE=ON -DVARNHOLT_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)

test: test-build
	cd $(TEST_DIR) && ctest --no-tests=error --output-on-failure -j $(JOBS)

bench: release
	bash tools/setup.sh extras
	cmake -S . -B $(RELEASE_DIR) -DVARNHOLT_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	bash bench/run.sh $(RELEASE_DIR)

clean:
	rm -rf build
