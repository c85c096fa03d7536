JOBS ?= $(shell nproc)
# Given to the game by `make play`, such as --frame-stats or --renderer software.
PLAY_ARGS ?=
SOURCES = find src tests tools cmake \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null

.PHONY: help play build test bench format check-format packages

# Builds the server beside the game, so that playing together (README.md) needs no second build.
play: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target velmora velmora-server
	build/release/bin/velmora $(PLAY_ARGS)

build: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target programs

# The server's tests play on SQLite and, in a cluster of their own that is stopped after them, on PostgreSQL.
test: build/sanitize/build.ninja
	cmake --build --preset sanitize -j $(JOBS)
	tools/server/with-postgres ctest --preset sanitize -j $(JOBS)

# The benchmarks of several servers on one PostgreSQL database need a cluster, as the server's tests do; without one
# they report an error in place of their figures.
bench: build
	tools/server/with-postgres build/release/bin/velmora-bench

format: packages
	$(SOURCES) | xargs -0 -n 50 -P $(JOBS) clang-format-19 -i

check-format: packages
	$(SOURCES) | xargs -0 -n 50 -P $(JOBS) clang-format-19 --dry-run --Werror

packages:
	@cmake/install-packages

build/%/build.ninja: | packages
	cmake --preset $*

# What each target does; a bare `make` is `make play`.
help:
	@echo 'make play          builds the game and its server (first installing missing packages), and opens the game;'
	@echo '                   a bare make does the same'
	@echo 'make build         builds the release programs into build/release/bin/'
	@echo 'make test          builds everything under the address and undefined-behaviour sanitizers into'
	@echo '                   build/sanitize and runs every test, the server'"'"'s on SQLite and on PostgreSQL'
	@echo '                   (once built, one suite alone: ctest --preset sanitize -R NAME)'
	@echo 'make bench         builds, then runs every benchmark of velmora-bench, those of PostgreSQL in a cluster'
	@echo '                   of their own (one alone: build/release/bin/velmora-bench --benchmark_filter=NAME,'
	@echo '                   inside tools/server/with-postgres for ServerScale)'
	@echo 'make format        formats the sources; make check-format finds what is not formatted'
	@echo 'make packages      installs whatever of packages.txt is missing'
	@echo 'JOBS=N             parallel jobs (all processors by default); PLAY_ARGS=... options for make play'
