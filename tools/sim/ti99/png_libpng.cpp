// PNG encoding and decoding through libpng's simplified interface.
#include <png.h>

#include "screenshot.h"

namespace mz7::sim::ti99 {

bool encode_png(const Picture& p, std::vector<uint8_t>& bytes, std::string& error) {
  std::vector<uint8_t> rgb = to_rgb(p);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(p.width);
  image.height = png_uint_32(p.height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only works out the size needed. The row stride of 0 means rows
  // packed without padding, as to_rgb makes them.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    error = image.message;
    return false;
  }
  bytes.resize(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  // The second call sets size to the bytes really written, so the buffer is cut to that.
  bytes.resize(size);
  return true;
}

bool read_png(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = image.message;
    return false;
  }
  // The format must be set before PNG_IMAGE_SIZE, which depends on it; it also makes libpng
  // convert palette, grey or 16-bit files to 8-bit RGB.
  image.format = PNG_FORMAT_RGB;
  rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  width = int(image.width);
  height = int(image.height);
  return true;
}

}  // namespace mz7::sim::ti99
