#include "page_file_names.h"

namespace vantrel {

std::vector<std::string> PageFileNames(const std::string& name, int pages) {
  if (pages == 1) return {name};
  // The extension is the last dot's, unless that dot is in a folder's name
  // or starts the file's name (".svg" alone is a hidden name, not an extension).
  const size_t slash = name.rfind('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot <= base) dot = name.size();
  std::vector<std::string> names;
  for (int page = 1; page <= pages; ++page) {
    names.push_back(name.substr(0, dot) + "-" + std::to_string(page) + name.substr(dot));
  }
  return names;
}

}  // namespace vantrel
