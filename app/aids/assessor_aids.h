// The aids an assessor has beside the worksheet itself, and how they hang
// on the window: undo and redo (Edit menu), the energy-label badge in the
// top row, the plausibility marker in the status bar, Files > Compare
// with… and Files > Improvements… with the energy label of page 11,
// Reports > Energy certificate…. The window creates this once with its parts and tells it when a
// data file is about to be read and when it has been read; everything else
// reaches it through the document (every accepted change, every save) and
// through the display (every refresh).
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

#include "app/frame/window_context.h"

namespace wendrel::app {

class WorksheetDisplay;
class UndoRedo;
class RatingBadge;
class PlausibilityMarker;
class VariantComparison;
class MissingInputs;
class Improvements;
class CertificatePart;

class AssessorAids final : public QObject {
 public:
  // `show_rest` shows what an undo changed beyond the worksheet display:
  // the project fields and labels, the colours.
  AssessorAids(const WindowContext& context, WorksheetDisplay& display, QWidget& top_row,
               std::function<void(bool colours, bool project)> show_rest, QObject* parent);

  // Files > Load Data chose a file: what follows is no change of the user's.
  void DataFileComing();
  // The start-up has read the data file and shown it: a fresh history, the
  // file's warnings, the badge.
  void DataFileRead();
  // The badge's top right corner.
  void PlaceBadge(QPoint top_right);

  UndoRedo& History() { return *undo_; }
  RatingBadge& Badge() { return *badge_; }
  PlausibilityMarker& Plausibility() { return *marker_; }
  VariantComparison& Variants() { return *variants_; }
  MissingInputs& Missing() { return *missing_; }
  Improvements& Improvement() { return *improvements_; }
  CertificatePart& Certificate() { return *certificate_; }

 private:
  void Shown();
  // The rating, or "incomplete" while basics are missing.
  void ShowBadge();

  const WindowContext& context_;
  UndoRedo* undo_;
  RatingBadge* badge_;
  PlausibilityMarker* marker_;
  VariantComparison* variants_;
  MissingInputs* missing_;
  Improvements* improvements_;
  CertificatePart* certificate_;
};

}  // namespace wendrel::app
