// The rules of the perfect-binding cover trays, of the job (forms, secure
// print, authentication and account tracking) and of envelopes in the
// selected tray; all on the enabled/disabled pair.
#pragma once

#include "ui/app/engine/constraints/constraint_rule.h"

namespace kestrum {

// A cover tray that the tray choice of perfect binding would not keep, and
// the printed covers when no tray can feed them.
void AddPerfectBindTrayRules(const ConstraintInputs& in, ListPair lists);

// The rules that read the authentication capability add nothing without
// one.
void AddJobRules(const ConstraintInputs& in, ListPair lists);

// Envelopes in the selected tray take duplex, finishing and the trays away.
void AddEnvelopeRules(const ConstraintInputs& in, ListPair lists);

}  // namespace kestrum
