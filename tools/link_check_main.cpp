// The program of a link check: the library under check is linked whole
// beside this, so that every call it makes must be found in what it states.
int main() { return 0; }
