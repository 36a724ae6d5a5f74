// Naming each kind of failure the program can stop on.
#include "app/failure_text.h"

#include <exception>
#include <new>

#include "content/input_script.h"
#include "engine/json/data_error.h"
#include "engine/store/store_error.h"
#include "frontend/frontend_error.h"

namespace app {

// The bare throw raises the current exception again so that the handlers can sort it by type; with
// none being handled it would end the program through std::terminate.
std::string whyItStopped() {
    try {
        throw;
    } catch (const engine::StoreError& e) {
        return std::string("the save store failed: ") + e.what();
    } catch (const engine::DataError& e) {
        return std::string("a data file is wrong: ") + e.what();
    } catch (const frontend::FrontendError& e) {
        return e.what();
    } catch (const content::InputScriptError& e) {
        return e.what();
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is itself a std::exception, so this handler must stand before the general
        // one to be reached.
        return "out of memory";
    } catch (const std::exception& e) {
        return std::string("unexpected error: ") + e.what();
    } catch (...) {
        return "unexpected error of an unknown kind";
    }
}

}  // namespace app
