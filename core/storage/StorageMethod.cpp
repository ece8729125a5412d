/*
 * Maps a storage method to its file extension; DataStorage takes an empty result to mean an
 * unknown method.
 */
#include "core/storage/StorageMethod.h"

namespace Velmo::Common {

std::string Extension(StorageMethod method) {
    switch (method) {
        case StorageMethod::Xml:
            return "xml";
        case StorageMethod::Binary:
            return "binary";
        case StorageMethod::Json:
            return "json";
    }
    return {};
}

}  // namespace Velmo::Common
