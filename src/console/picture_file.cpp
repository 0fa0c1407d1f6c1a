// Loading picture files into image buffers.
#include <algorithm>
#include <string>

#include "console/console.hpp"
#include "console/picture_file_format.hpp"

namespace verdanis {

void Console::load_picture(std::string_view file_name, ImageBuffer& buffer) {
  operation([&] {
    const std::string name(file_name);
    // The header and at most a buffer's worth of data: a file never brings more than that in.
    const platform::FileRead read =
        platform_.read_data_file(name, picture_file::kHeaderBytes + buffer.capacity());
    if (read.status == platform::FileStatus::InvalidName) {
      platform_.trace("file " + name + " refused");
      raise(kBadFileName);
      return;
    }
    if (read.status == platform::FileStatus::Missing) {
      platform_.trace("file " + name + " missing");
      raise(kFileNotFound);
      return;
    }

    const std::span<const uint8_t> file(read.bytes);
    const std::optional<picture_file::Header> header = picture_file::read_header(file);
    if (!header) {
      platform_.trace("file " + name + " short");
      raise(kBadFileLength);
      return;
    }
    // Data longer than the buffer would run past its end: refused, the buffer keeps its block.
    if (header->length > buffer.capacity()) {
      platform_.trace("file " + name + " found");
      raise(kBadFileLength);
      return;
    }
    const std::span<const uint8_t> data =
        file.subspan(picture_file::kHeaderBytes,
                     std::min<size_t>(header->length, file.size() - picture_file::kHeaderBytes));
    std::copy(data.begin(), data.end(), buffer.bytes().begin());
    if (data.size() < header->length) {
      platform_.trace("file " + name + " short");  // the buffer holds the part that was there
      raise(kBadFileLength);
      return;
    }
    platform_.trace("file " + name + " found");
  });
}

}  // namespace verdanis
