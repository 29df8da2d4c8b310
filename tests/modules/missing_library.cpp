// Linked by needs_library.so but never found at run time.
extern "C" __attribute__((visibility("default"))) int mwv_test_missing_library() { return 5; }
