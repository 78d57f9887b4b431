// Connecting the install-attribution service, as the title does when it starts and each time the
// app comes back to the foreground on it.
#pragma once

#include <string>

// Connects with `key`, or with the deployment settings' attribution key when `key` is empty.
// The key is a secret: it is never logged.
void connectInstallAttribution(const std::string& key = {});
