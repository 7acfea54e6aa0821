# The two commands of the README. Each installs what it needs, then drives CMake.
.PHONY: run test build build-sanitize clean

run: build
	./build/drawmate

test:
	./scripts/install-deps.sh test
	cmake --preset default -DDRAWMATE_TESTS=ON
	cmake --build --preset default
	ctest --preset default
	cmake --preset sanitize -DDRAWMATE_TESTS=ON
	cmake --build --preset sanitize
	ctest --preset sanitize

build:
	./scripts/install-deps.sh build
	cmake --preset default -DDRAWMATE_TESTS=OFF
	cmake --build --preset default --target drawmate

clean:
	rm -rf build build-sanitize
