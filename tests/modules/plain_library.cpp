// A shared library that is no module of the program: no entry points.
extern "C" __attribute__((visibility("default"))) int mwv_test_plain_library() { return 1; }
