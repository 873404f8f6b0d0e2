#pragma once
// Names of the injected file faults, for test names and failure messages.

#include "platform/TextFile.h"

namespace kavrel {

inline const char* faultName(faults::FileFault fault) {
    using faults::FileFault;
    switch (fault) {
        case FileFault::None:
            return "NoFault";
        case FileFault::Read:
            return "Read";
        case FileFault::Open:
            return "Open";
        case FileFault::Write:
            return "Write";
        case FileFault::Sync:
            return "Sync";
        case FileFault::Commit:
            return "Commit";
        case FileFault::DirectorySync:
            return "DirectorySync";
    }
    return "?";
}

}  // namespace kavrel
