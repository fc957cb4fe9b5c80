// The desktop links Debian's compiled stb; the browser build compiles the one part it uses, the
// TrueType rasteriser behind the font atlas.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
