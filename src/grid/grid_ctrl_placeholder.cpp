// Keeps the gui library non-empty until the grid control lands.
namespace tt {
int guiLibraryMarker()
{
    return 0;
}
} // namespace tt
