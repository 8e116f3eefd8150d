// Owner of the tests' precompiled header: the test programs reuse the header
// built for this file, which has nothing of its own to compile.
