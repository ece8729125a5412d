// How DataStorage writes a whole object to a file; the file extension is the name in lower case.
#pragma once

#include <string>

namespace Velmo::Common {

enum class StorageMethod : int { Xml = 0, Binary = 1, Json = 2 };

// "xml", "binary", "json"; empty for a value outside the enumeration.
std::string Extension(StorageMethod method);

}  // namespace Velmo::Common
