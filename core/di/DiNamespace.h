// The binding container's namespace and the short alias installers and injected classes use.
#pragma once

namespace Velmo::Common::DI {}
namespace di = Velmo::Common::DI;
