// Screenshots are written by stb_image_write. The desktop links Debian's build of it; the page compiles the
// same package's source here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
