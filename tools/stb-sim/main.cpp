#include <cstdio>

int main()
{
    std::fprintf(stderr, "stb-sim: not built yet\n");
    return 1;
}
