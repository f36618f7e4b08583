// The numbers of the messages the program shows, with their English texts
// compiled in. The language file replaces a text by defining its number; a
// number the file leaves out (or a file that is missing or broken) shows the
// English text, so no question or message is ever blank. Plain C++, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendrel {

enum class Msg : int {
  kCannotSaveOrShow = 4,     // before a path and the reason; also the tag-mode note
  kSaveDimensionsFirst = 5,  // the dimensions memo changed: save it first?
  kBadDimensionsLine = 7,    // before the line number of a bad dimensions line
  kCannotRead = 9,           // before the path of a file that can't be read
  kEraseValues = 10,         // clear a box, or start a new project?
  kQuitQuestion = 11,
  kSaveChanges = 12,
  kOpenDataFileTitle = 13,
  kSelectSettingsGroup = 14,
  kNotSelected = 15,
  kSaveGeneratedLanguageFile = 16,  // before the file name
  kNoTable = 24,
  kTableUnreadable = 29,      // after a Table 4 file name
  kSavedWhenYouQuit = 32,     // after "Save data"
  kLanguageFileUnreadable = 37,  // before the file name
  kMainSystem = 38,
  kSecondarySystem = 39,
  kClearDimensions = 41,
  // Texts the window composes itself.
  kInTagMode = 50,           // after message 4
  kSaveData = 51,            // before message 32
  kCannotWrite = 52,         // before the path
  kEnter = 53,               // held-value prompt: 53 + what + ":"
  kNotANumber = 54,          // after the quoted text typed, before what
  kLeftAsItWas = 55,         // after what
  kOnPeakChoice = 56,        // the on-peak table column's dialog
  kOnPeakNone = 57,          // its first item
  kOnPeakTableColumn = 58,   // its other items: %1 the table, %2 the column
  kRightClickToEnter = 59,   // held-value label hint: 59 + what, 60 + what, ...
  kThen = 60,
  kRightClickOnPeak = 61,    // the on-peak label's hint
  kTableFirstLineIndented = 62,  // before the path
  kTableLevelJump = 63,      // before the line number, ": " and the path
  kDataFrom = 64,            // before the data file's path
  kRatingIs = 65,            // before the band letter
  kResetFluxDefaults = 66,
  kConfirm = 67,             // the title of a question box
  // What a held-value prompt asks for, one per held box.
  kAskDeclaredLossTemperatureFactor = 70,
  kAskSecondaryHeatingCode = 71,
  kAskLightingEnergy = 72,
  kAskEnergyProducedOrSaved = 73,
  kAskTechnologyEnergyPrice = 74,
  kAskMainHeatingEmissionFactor = 75,
  kAskSecondaryHeatingEmissionFactor = 76,
  kAskWaterHeatingEmissionFactor = 77,
  kAskPumpsFansEmissionFactor = 78,
  kAskLightingEnergyForCo2 = 79,
  kAskLightingEmissionFactor = 80,
  kAskProducedOrSavedEmissionFactor = 81,
  kAskTechnologyEmissionFactor = 82,
  // The assessor's aids: undo and redo, the rating badge, the plausibility
  // warnings (their rules' texts are messages 83 to 90) and the comparison.
  kUndo = 91,            // "Undo " before what is undone
  kRedo = 92,            // "Redo "
  kBox = 93,             // "box " before a box number
  kBoxes = 94,           // "boxes " before "first-last"
  kChoice = 95,          // "choice " before an option number
  kColours = 96,         // the category colours as one undo step
  kProjectField = 97,    // "project field " before a project row number
  kInputMistakes = 98,   // heading of the plausibility warnings
  kBadgeTip = 99,        // the badge's tool tip: %1 ECF, %2 CO2 per m², %3 cost
  // The comparison window (Files > Compare with…).
  kComparisonTitle = 100,       // "Comparison with " before the variant's file name
  kComparisonItem = 101,        // the column heads of the differing inputs
  kComparisonCaption = 102,
  kComparisonBase = 103,
  kComparisonVariant = 104,
  kComparisonSapRating = 105,   // the rows of the outcome
  kComparisonBand = 106,
  kComparisonCost = 107,
  kComparisonCo2 = 108,
  // The recommended improvements (Files > Improvements…, wendrel-calc
  // --improve) and the energy label of page 11.
  kImprovementsTitle = 121,
  kImprovementsMeasure = 122,       // the column heads, with 105 and 106
  kImprovementsCostChange = 123,
  kImprovementsCo2Change = 124,
  kImprovementsCurrent = 125,
  kImprovementsPotential = 126,
  kImprovementsNone = 127,
  kMeasureShape = 128,              // why a line of the measures file was left out
  kMeasureCondition = 129,
  kMeasureSetting = 130,
  kMeasureNoSettings = 131,
  kMeasuresUnreadable = 132,        // before the path
  kImprovementsReport = 133,        // the PDF's title
  kImprovementsSavePdf = 134,       // its save dialog
  kImprovementsLoaded = 135,        // the status bar after loading the improved worksheet
  kEnergyLabel = 136,
  kImprovementsCumulative = 137,    // the note under the list
  kEnergyLabelCurrent = 138,
  kEnergyLabelPotential = 139,
  kEnergyLabelTop = 140,            // the words above and below the A-G bars
  kEnergyLabelBottom = 141,
  kImprovementsLoad = 142,          // the buttons of the improvements window
  kImprovementsExportPdf = 143,
  // Saving and opening the dwelling's files: Files > Save, the question
  // about unsaved changes, the recent dwellings, the PDF dialogs' titles and
  // the help window's editing mode.
  kSaveChangesTo = 200,        // %1 the data file's name
  kSaved = 201,                // the status bar before the path saved
  kReportPdfTitle = 202,       // the save dialog of the worksheet report's PDF
  kCompliancePdfTitle = 203,   // the save dialog of the compliance report's PDF
  kRecentDwellings = 204,      // the submenu of Files
  kNoRecentDwellings = 205,    // its one item while it lists none
  kNotFound = 206,             // after a recent dwelling that is no longer there
  kLastDwellingUnreadable = 207,  // %1 the file, %2 why
  kHelpEditing = 208,          // after the help page's title while editing
  kDontSave = 209,             // the middle button of the question about unsaved changes
  // Printing the reports, and the site summary's PDF.
  kPrintReportTitle = 780,     // the print dialog of the worksheet report
  kPrintSiteTitle = 781,       // the print dialog of the site summary
  kPrintFailed = 782,          // the printer chosen could not be used
  kSitePdfTitle = 783,         // the save dialog of the site summary's PDF
  // Undo names a colour step by its category; the improvements list says
  // which measures it left out.
  kColourOf = 230,                  // "colour of " before a colour category's caption
  kImprovementsLeftOut = 231,       // before the names of the measures that change nothing
  // Row 4a from a product's own data, and the user's own heating table
  // (the Table 4 tree of page 7).
  kFromProductData = 170,          // the tree line that opens the product dialog
  kMyHeatingTable = 171,           // the tree group of the user's own products
  kAddToMyHeatingTable = 172,      // the tree line that adds a product to it
  kProductDialogTitle = 173,       // the titles of the two product dialogs
  kAddProductDialogTitle = 174,
  kProductName = 175,              // the fields of the product dialogs
  kProductEfficiency = 176,
  kProductHeatingType = 177,
  kProductResponsiveness = 178,
  kProductNoName = 179,            // why a typed product is refused
  kProductColonInName = 180,
  kProductEfficiencyNoNumber = 181,
  kProductEfficiencyRange = 182,
  kProductHeatingTypeRange = 183,
  kProductResponsivenessRange = 184,
  kMyHeatingTableEmpty = 185,      // the group's line while it holds no product
  kMyHeatingTableUnreadable = 186, // before the reason
  kMyHeatingTableBadLine = 187,    // %1 the line number, %2 the file
  kMyHeatingTableAdded = 188,      // the status bar after an addition, before the name
  kMyHeatingTableUpdated = 189,    // the same when the name was there already
  kMyHeatingTableNotWritten = 440, // before the reason
  kMyHeatingTableNotAdded = 441,   // a table with a bad line is not written over
  // The boiler efficiency data file: why it or a line of it can't be used.
  kBoilerFileUnreadable = 240,
  kBoilerNotDataFile = 241,
  kBoilerProductDataFile = 242,
  kBoilerUnknownFormat = 243,
  kBoilerFieldCount = 244,          // before the number of fields the line has
  kBoilerBadField = 245,            // before the field's number and text
  kBoilerDuplicateIndex = 246,      // before the index number and its first line
  kBoilerNoEndLine = 247,
  kBoilerNoBoilers = 248,
  kBoilerLine = 249,                // "line", of the first use of a duplicate index
  kBoilersMadeUp = 250,             // the shipped made-up boilers are in use
  // The boiler look-up window.
  kBoilerPickerTitle = 251,
  kBoilerSearch = 252,
  kBoilerAllFuels = 253,
  kBoilerFuels = 254,
  kBoilerAllTypes = 255,
  kBoilerTypes = 256,
  kBoilerHeads = 257,
  kBoilerCondensing = 258,
  kBoilerCurrent = 259,
  kBoilerUseFile = 260,
  kBoilerFileInUse = 261,
  kBoilerFileRefused = 262,
  kBoilerNotFound = 263,
  kBoilerFillRow = 264,
  kBoilerClose = 265,
  kBoilerMatches = 266,
  kBoilerForMain = 267,
  kBoilerForSecondary = 268,
  kBoilerFileDialog = 269,
  // The summer overheating check (criterion 3): its report lines and working.
  kSummerTitle = 450,
  kSummerNotAssessed = 451,
  kSummerMissing = 452,  // before the inputs it lacks
  kSummerMissingRegion = 453,
  kSummerMissingOpening = 454,
  kSummerMissingMass = 455,
  kSummerMissingVolume = 456,
  kSummerMissingHeatLoss = 457,
  kSummerRegion = 458,
  kSummerLikelihood = 459,
  kSummerNotSignificant = 460,
  kSummerSlight = 461,
  kSummerMedium = 462,
  kSummerHigh = 463,
  kSummerBasedOn = 464,
  kSummerOvershading = 465,
  kSummerWindows = 466,
  kSummerOverhang = 467,  // %1 the depth ratio, %2 wide or narrow
  kSummerNoOverhang = 468,
  kSummerVentilation = 469,
  kSummerBlinds = 470,
  kSummerClosed = 471,  // %1 the percentage
  kSummerTmp = 472,
  kSummerWorking = 473,
  kSummerJune = 474,
  kSummerJuly = 475,
  kSummerAugust = 476,
  kSummerP1 = 477,
  kSummerFabric = 478,
  kSummerP2 = 479,
  kSummerSolar = 480,
  kSummerInternal = 481,
  kSummerP5 = 482,
  kSummerP6 = 483,
  kSummerExternal = 484,
  kSummerMassIncrement = 485,
  kSummerP7 = 486,
  kSummerOverall = 487,
  kSummerPassRule = 488,
  kSummerEditions = 489,
  kSummerWindowHead = 490,
  kSummerVolume = 491,
  kSummerNotEntered = 492,
  kSummerSolarRow = 493,
  // Why a line of the measures file was left out (with 128 to 131).
  kMeasureDetails = 560,
  // The energy certificate (report/energy_certificate.h): every caption of its two pages.
  kCertificateTitle = 561,
  kCertificateEnergyRating = 562,
  kCertificateImpactRating = 563,
  kCertificateCurrent = 564,
  kCertificatePotential = 565,
  kCertificateAddress = 566,
  kCertificateDwellingType = 567,
  kCertificateFloorArea = 568,
  kCertificateDate = 569,
  kCertificateAssessor = 570,
  kCertificateAccreditation = 571,
  kCertificateCostsTitle = 572,
  kCertificateCostsHead = 573,  // the head of the costs table, above its rows
  kCertificateSpaceHeating = 574,
  kCertificateWaterHeating = 575,
  kCertificateLighting = 576,
  kCertificateTotal = 577,
  kCertificateCo2 = 578,
  kCertificateRecommendations = 579,
  kCertificateLowerCost = 580,  // the three groups of recommendations
  kCertificateHigherCost = 581,
  kCertificateFurther = 582,
  kCertificateMeasure = 583,  // the column heads of a group
  kCertificateIndicativeCost = 584,
  kCertificateTypicalSaving = 585,
  kCertificateRatingsAfter = 586,
  kCertificateNoRecommendations = 587,
  kCertificateNoCost = 588,  // a measure without an indicative cost
  kCertificateLowerCo2 = 589,  // the words above and below the environmental impact graph
  kCertificateHigherCo2 = 590,
  kCertificateNotRated = 591,
  kCertificateImpactEdition = 592,
  kCertificatePage = 593,
  kCertificateCumulative = 594,
  kCertificateLeftOut = 595,
  // U-values from constructions: the faults of the input, the working, the files.
  kUvThickness = 640,
  kUvLambda = 641,
  kUvFractions = 642,
  kUvAirTooThick = 643,
  kUvOpenings = 644,
  kUvTwoVentilated = 645,
  kUvTooManyBridged = 646,
  kUvNoLayers = 647,
  kUvNothingInside = 648,
  kUvNotANumber = 649,
  kUvFloorArea = 650,
  kUvPerimeter = 651,
  kUvWallThickness = 652,
  kUvFloorInsulation = 653,
  kUvEdgeInsulation = 654,
  kUvHeading = 655,
  kUvSurfaceOutside = 656,
  kUvSurfaceInside = 657,
  kUvHeatFlows = 658,
  kUvAirKinds = 659,
  kUvIgnored = 660,
  kUvBridged = 661,
  kUvPath = 662,
  kUvUpper = 663,
  kUvLower = 664,
  kUvTotal = 665,
  kUvU = 666,
  kUvRatio = 667,
  kUvSlightly = 668,
  kUvFloorKinds = 669,
  kUvSoils = 670,
  kUvSoil = 671,
  kUvAreaPerimeter = 672,
  kUvBPrime = 673,
  kUvRf = 674,
  kUvDt = 675,
  kUvThin = 676,
  kUvThick = 677,
  kUvEdge = 678,
  kUvDg = 679,
  kUvUg = 680,
  kUvUx = 681,
  kUvSuspendedU = 682,
  kUvElements = 683,
  kUvReportHeading = 684,
  kUvTypedDiffers = 685,
  kUvNoU = 686,
  kUvFileLine = 687,
  kUvFileFirstLine = 688,
  kUvFileUnknownWord = 689,
  kUvFileFields = 690,
  kUvFileElement = 691,
  kUvFileTwice = 692,
  kUvFileOutside = 693,
  kUvFileMixed = 694,
  kUvMaterialLine = 695,
  kUvMaterialLevels = 696,
  kUvFileUnreadable = 697,
  // The compliance window's inputs and tabs.
  kCwReportTab = 730,
  kCwWorkingTab = 731,
  kCwInputsTab = 732,
  kCwSummerGroup = 733,
  kCwRegion = 734,
  kCwOpening = 735,
  kCwTypedAirChange = 736,
  kCwStoreys = 737,
  kCwStoreysWorksheet = 738,
  kCwCross = 739,
  kCwBlinds = 740,
  kCwBlindsClosed = 741,
  kCwOvershading = 742,
  kCwOverhangs = 743,
  kCwOverhangRatio = 744,
  kCwOverhangWidth = 745,
  kCwMass = 746,
  kCwTypedTmp = 747,
  kCwServicesGroup = 748,
  kCwStage = 749,
  kCwStageItems = 750,
  kCwAirBasis = 751,
  kCwAirBasisItems = 752,
  kCwOtherKind = 753,
  kCwOtherKindItems = 754,
  kCwApprovedDetails = 755,
  kCwMainIsBoiler = 756,
  kCwDwellingType = 757,
  kCwOutOfRange = 758,
  kCwPrintFailed = 759,
  kCwInputsNote = 760,
  // The environmental impact (CO2) rating beside the SAP rating: the badge's
  // tool tip, the columns of the improvements list and its line in the text
  // of wendrel-calc --improve.
  kBadgeImpactTip = 800,            // %1 the rating, %2 the band
  kImprovementsImpactRating = 801,  // the column heads after the change of CO2
  kImprovementsImpactBand = 802,
  kImprovementsImpactLine = 803,    // %1 the current rating and band, %2 the potential ones
  // The energy certificate window.
  kCertificateSavePdf = 820,
  kCertificatePrint = 821,
  kCertificateChangeAssessor = 822,
  kCertificateClose = 823,
  kCertificateAssessorTitle = 824,
  kCertificateSaveTitle = 827,
  kCertificatePrintFailed = 828,
  // The U-value calculator of page 3.
  kUvCalculate = 860,
  kUvDialogTitle = 861,
  kUvName = 862,
  kUvHeatFlowLabel = 863,
  kUvLayerColumns = 864,
  kUvLayerKinds = 865,
  kUvAddLayer = 866,
  kUvRemoveLayer = 867,
  kUvChooseMaterial = 868,
  kUvFromLibrary = 869,
  kUvAddToLibrary = 870,
  kUvPrint = 871,
  kUvFloorLabels = 872,
  kUvEdgeKinds = 873,
  kUvChooseStart = 874,
  kUvAddedToLibrary = 875,
  kUvRowDiffers = 876,
  kUvRowConstruction = 877,
  kUvButtonHint = 878,
  kUvCannotSaveConstructions = 879,
  kUvPrintTitle = 880,
  kUvChooseMaterialPrompt = 881,
  kUvNoUserFolder = 882,
  kUvConstructionsUnread = 883,
  kUvWorking = 884,
  kUvNotLayered = 885,
  kUvFloorLabels2 = 886,
};

// The English text compiled in for a message; empty for a number the program
// does not use.
std::string_view DefaultMessage(int index);

// Message `id` as the language file gives it, or else its English text.
std::string MessageText(Msg id);

// The message that says what a held-value prompt asks for in held box
// `box`; none for a box that is not held.
std::optional<Msg> HeldValuePrompt(int box);

}  // namespace wendrel
