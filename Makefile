# Everything goes through tools/; see README.md.
.PHONY: demo test build fuzz setup bench clean

setup:
	@sh tools/setup.sh

build: setup
	@sh tools/build.sh

test: setup
	@sh tools/run-tests.sh

demo: setup
	@sh tools/demo.sh

fuzz: build
	@sh tools/fuzz.sh

bench: build
	@sh tools/with-wine.sh sh tools/bench.sh

clean:
	rm -rf build
