// A stand-in browser for the launcher tests: writes the arguments it was started
// with, each followed by a NUL byte, to the file named by RECORD_ARGS_FILE.
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const char *path = std::getenv("RECORD_ARGS_FILE");
    if (!path)
        return 2;
    const char *partial = std::getenv("RECORD_ARGS_PARTIAL");  // written first, renamed when complete
    std::FILE *file = std::fopen(partial ? partial : path, "wb");
    if (!file)
        return 1;
    for (int i = 1; i < argc; ++i) {
        std::fputs(argv[i], file);
        std::fputc('\0', file);
    }
    std::fclose(file);
    if (partial)
        std::rename(partial, path);
    return 0;
}
