#include "screens/SplashStarter.h"

ENGINE_REGISTER_COMPONENT(SplashStarter)
