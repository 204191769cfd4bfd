#include <cstdio>

int main()
{
    std::fprintf(stderr, "usage: stbctl COMMAND ...\n");
    return 1;
}
