#include "arithmetic/exceptions.h"

namespace quindara {

const Exception& Exception::GetBaseException() const {
    const Exception* found = this;
    for (const Exception* e = inner_.get(); e != nullptr; e = e->inner_.get())
        if (!e->message_.empty()) found = e;
    return *found;
}

Text ErrorReportText(const Exception& error) {
    Text text = error.GetBaseException().Message();
    if (!text.empty() && text.back() > u'.') text.push_back(u'.');
    return text;
}

}  // namespace quindara
