import Velmora

// The help sheet fed with the content of the running help flow.
FeatureHelpSheet {
    helpContent: AppModals.pendingHelpContent
}
