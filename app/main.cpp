#include "engine/core/Log.h"

int main() {
    engine::log::info("Clockout Caper");
    return 0;
}
