// The clips' lengths are read from their files by stb_vorbis. The desktop links Debian's build of it; the
// page compiles the same package's source here.
#include <stb_vorbis.h>
