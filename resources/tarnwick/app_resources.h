// Names and control ids of the installer's dialogs, shared by the resource
// script and the code. Plain #defines, so the resource compiler reads them.
#pragma once

// Copy-selection dialog
#define IDD_INSTALL_DIALOG L"INSTALLDIALOG2"
#define IDC_INSTALL 203
#define IDC_COPY_LIST 204
#define IDC_FIND_COPY 207
#define IDC_SELECT_ALL 208
#define IDC_INVERT 209
#define IDC_PACKAGE_TITLE 210
#define IDC_PACKAGE_ICON 211
#define IDC_COPY_FRAME 215
#define IDC_INSTRUCTION 216
#define IDC_ADVERT_HOST 1005

// Progress window
#define IDD_PROGRESS_DIALOG L"ProgressDialog"
#define IDC_PROGRESS_TEXT 213
#define IDC_PROGRESS_CODE 214

// Web dialogs: the terms and conditions, and the store's broker choice. The
// page area receives the browser.
#define IDD_TERMS_DIALOG L"LicensingAgreementDialog"
#define IDD_BROKER_DIALOG L"ChooseBrokerDialog"
#define IDC_PAGE_AREA 1005
