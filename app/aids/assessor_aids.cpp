/*
 * Builds the assessor's aids and links them to the window, the document and the display. The
 * constructor creates the undo history, the rating badge in the top row, the plausibility marker
 * in the status bar's corner and the comparison, missing-input, improvement and certificate parts.
 * Document events feed the history, and each display refresh recomputes the badge and rechecks
 * plausibility. Around a load, DataFileComing must come first, to suspend the history and hide the
 * badge; DataFileRead follows, to start a fresh history and show the badge again.
 */
#include "app/aids/assessor_aids.h"

#include "app/frame/assessment_messages.h"
#include "app/aids/certificate_window.h"
#include "app/aids/improvements.h"
#include "app/aids/missing_inputs.h"
#include "app/aids/plausibility_marker.h"
#include "app/aids/rating_badge.h"
#include "app/aids/undo_redo.h"
#include "app/aids/variant_comparison.h"
#include "app/frame/status_bar.h"
#include "app/worksheet_view/worksheet_display.h"

namespace wendrel::app {

AssessorAids::AssessorAids(const WindowContext& context, WorksheetDisplay& display, QWidget& top_row,
                           std::function<void(bool colours, bool project)> show_rest, QObject* parent)
    : QObject(parent), context_(context) {
  undo_ = new UndoRedo(context, std::move(show_rest), this);
  badge_ = new RatingBadge(context.pages, &top_row);
  // Hidden until a data file is shown: the start-up notice has the top row.
  badge_->setVisible(false);
  marker_ = new PlausibilityMarker(context, &context.status_bar);
  // At the right end of the notice panel: every panel keeps its width, the
  // clock its room, and the notices there are short.
  context.status_bar.SetCornerWidget(0, marker_);
  variants_ = new VariantComparison(context, this);
  missing_ = new MissingInputs(context, this);
  improvements_ = new Improvements(context, display, this);
  certificate_ = new CertificatePart(context, this);
  // Clicking the badge while it shows "incomplete" opens the list of missing inputs, placed
  // against the badge.
  badge_->OnIncompleteClick([this] { missing_->ShowList(*badge_); });
  // When the missing-inputs check reports that the dwelling has no exposed walls, that answer is
  // stored as option kNoExposedWalls = 1 in the document.
  missing_->OnNoExposedWalls([this] { context_.document.SetOpt(opt::kNoExposedWalls, 1); });

  context.document.Listen([this](const DocumentEvent& event) {
    // An event flagged unmodified, as after a save, only marks the current state as the saved one.
    // Every other event records an undo step.
    if (event.unmodified) {
      undo_->MarkSaved();
    } else {
      undo_->Capture();
    }
  });
  display.OnShown([this] { Shown(); });
}

void AssessorAids::DataFileComing() {
  undo_->Suspend();
  badge_->setVisible(false);
}

void AssessorAids::DataFileRead() {
  undo_->StartFresh();
  ShowBadge();
  badge_->setVisible(true);
  // Raised so that the badge sits above the other widgets of the top row.
  badge_->raise();
  marker_->CheckLoaded();
}

void AssessorAids::PlaceBadge(QPoint top_right) { badge_->PlaceAt(top_right); }

void AssessorAids::Shown() {
  ShowBadge();
  marker_->CheckShown();
}

void AssessorAids::ShowBadge() {
  // A true Check means some input is missing or impossible, so the rating is withheld.
  if (!missing_->Check()) {
    badge_->ShowRating(context_.Ws(), QChar::fromLatin1(context_.separators.decimal));
    return;
  }
  const RatingCheck& check = missing_->Rating();
  QString tip;
  // The tip counts both kinds of problem, for example "impossible values 2, missing inputs 3", and
  // the listed lines follow on separate lines.
  if (!check.impossible.empty()) tip += AssessText(AssessMsg::kImpossibleValues) + QString::number(check.impossible.size());
  if (!check.missing.empty()) {
    if (!tip.isEmpty()) tip += QStringLiteral(", ");
    tip += AssessText(AssessMsg::kMissingInputs) + QString::number(check.missing.size());
  }
  badge_->ShowIncomplete(WithheldRatingText(check), tip + u'\n' + missing_->Lines().join(u'\n'));
}

}  // namespace wendrel::app
