/*
 * Builds a cartridge zip in memory and reads zip archives back, working through libzip's buffer
 * sources rather than files on disk. make_rpk opens an empty buffer as an archive, adds the ROM
 * and its layout.xml, and copies the bytes out only after zip_close has written them. Both public
 * functions report through the returned string, where empty means success.
 */
#include "rpk.h"

#include <zip.h>

#include <memory>

namespace mz7::files {

namespace {

// Entries get a fixed time stamp, so that the same program gives the same
// archive.
constexpr time_t kStamp = 946684800;  // 2000-01-01

std::string zip_message(zip_error_t* e) { return std::string("zip: ") + zip_error_strerror(e); }

// Reads the whole of a zip source that holds a written archive.
std::string source_bytes(zip_source_t* src, Bytes& out) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(src, &st) < 0 || !(st.valid & ZIP_STAT_SIZE)) return "zip: cannot size the archive";
  if (zip_source_open(src) < 0) return "zip: cannot read the archive back";
  out.assign(size_t(st.size), 0);
  zip_int64_t n = out.empty() ? 0 : zip_source_read(src, out.data(), st.size);
  zip_source_close(src);
  return n == zip_int64_t(st.size) ? "" : "zip: short read of the archive";
}

}  // namespace

std::string make_rpk(const std::string& rom_name, const Bytes& rom, Bytes& archive) {
  const std::string layout = rpk_layout(rom_name);
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
  if (!src) return zip_message(&ze);
  zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &ze);
  if (!za) {
    zip_source_free(src);
    std::string m = zip_message(&ze);
    zip_error_fini(&ze);
    return m;
  }
  // Closing or discarding za releases one reference to src. This extra one keeps the buffer alive
  // for source_bytes, and the zip_source_free at the end drops it.
  zip_source_keep(src);
  std::string err;
  auto add = [&](const std::string& name, const void* data, size_t size) {
    if (!err.empty()) return;
    // The last argument, 0, leaves the memory with the caller, and libzip reads it in zip_close,
    // so rom and layout must live until then. Once zip_file_add succeeds the archive owns s; after
    // a failure it is freed here.
    zip_source_t* s = zip_source_buffer(za, data, size, 0);
    zip_int64_t idx = s ? zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
    if (idx < 0) {
      if (s) zip_source_free(s);
      err = std::string("zip: ") + zip_strerror(za);
      return;
    }
    zip_file_set_mtime(za, zip_uint64_t(idx), kStamp, 0);
  };
  add(rom_name, rom.data(), rom.size());
  add("layout.xml", layout.data(), layout.size());
  // A failed zip_close leaves za open, so its message can still be read and zip_discard must
  // release it.
  if (err.empty() && zip_close(za) < 0) err = std::string("zip: ") + zip_strerror(za);
  if (!err.empty()) zip_discard(za);
  if (err.empty()) err = source_bytes(src, archive);
  zip_source_free(src);
  zip_error_fini(&ze);
  return err;
}

std::string read_zip(const Bytes& archive, std::vector<std::pair<std::string, Bytes>>& entries) {
  entries.clear();
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &ze);
  zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY, &ze) : nullptr;
  if (!za) {
    if (src) zip_source_free(src);
    std::string m = zip_message(&ze);
    zip_error_fini(&ze);
    return m;
  }
  std::string err;
  for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0) && err.empty(); ++i) {
    zip_stat_t st;
    zip_file_t* f = zip_stat_index(za, zip_uint64_t(i), 0, &st) == 0 ? zip_fopen_index(za, zip_uint64_t(i), 0) : nullptr;
    // The size is checked before the buffer is allocated: an entry above 1 << 24 = 16777216 bytes
    // is refused.
    if (!f || st.size > (1u << 24)) {
      if (f) zip_fclose(f);
      err = "zip: cannot read an entry";
      break;
    }
    Bytes data(size_t(st.size));
    if (zip_fread(f, data.data(), st.size) != zip_int64_t(st.size)) err = "zip: short entry";
    zip_fclose(f);
    entries.emplace_back(st.name, std::move(data));
  }
  zip_discard(za);
  zip_error_fini(&ze);
  return err;
}

}  // namespace mz7::files
