* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*int v0;
V0     BSS     2
*int v1;
V1     BSS     2
*int v2;
V2     BSS     2
*int v3;
V3     BSS     2
*int v4;
V4     BSS     2
*int v5;
V5     BSS     2
*int v6;
V6     BSS     2
*int v7;
V7     BSS     2
*int v8;
V8     BSS     2
*int v9;
V9     BSS     2
*int v10;
V10    BSS     2
*int v11;
V11    BSS     2
*int v12;
V12    BSS     2
*int v13;
V13    BSS     2
*int v14;
V14    BSS     2
*int v15;
V15    BSS     2
*int v16;
V16    BSS     2
*int v17;
V17    BSS     2
*int v18;
V18    BSS     2
*int v19;
V19    BSS     2
*int v20;
V20    BSS     2
*int v21;
V21    BSS     2
*int v22;
V22    BSS     2
*int v23;
V23    BSS     2
*int v24;
V24    BSS     2
*int v25;
V25    BSS     2
*int v26;
V26    BSS     2
*int v27;
V27    BSS     2
*int v28;
V28    BSS     2
*int v29;
V29    BSS     2
*int v30;
V30    BSS     2
*int v31;
V31    BSS     2
*int v32;
V32    BSS     2
*int v33;
V33    BSS     2
*int v34;
V34    BSS     2
*int v35;
V35    BSS     2
*int v36;
V36    BSS     2
*int v37;
V37    BSS     2
*int v38;
V38    BSS     2
*int v39;
V39    BSS     2
*int v40;
V40    BSS     2
*int v41;
V41    BSS     2
*int v42;
V42    BSS     2
*int v43;
V43    BSS     2
*int v44;
V44    BSS     2
*int v45;
V45    BSS     2
*int v46;
V46    BSS     2
*int v47;
V47    BSS     2
*int v48;
V48    BSS     2
*int v49;
V49    BSS     2
*int v50;
V50    BSS     2
*int v51;
V51    BSS     2
*int v52;
V52    BSS     2
*int v53;
V53    BSS     2
*int v54;
V54    BSS     2
*int v55;
V55    BSS     2
*int v56;
V56    BSS     2
*int v57;
V57    BSS     2
*int v58;
V58    BSS     2
*int v59;
V59    BSS     2
*int v60;
V60    BSS     2
*int v61;
V61    BSS     2
*int v62;
V62    BSS     2
*int v63;
V63    BSS     2
*int v64;
V64    BSS     2
*int v65;
V65    BSS     2
*int v66;
V66    BSS     2
*int v67;
V67    BSS     2
*int v68;
V68    BSS     2
*int v69;
V69    BSS     2
*int v70;
V70    BSS     2
*int v71;
V71    BSS     2
*int v72;
V72    BSS     2
*int v73;
V73    BSS     2
*int v74;
V74    BSS     2
*int v75;
V75    BSS     2
*int v76;
V76    BSS     2
*int v77;
V77    BSS     2
*int v78;
V78    BSS     2
*int v79;
V79    BSS     2
*int v80;
V80    BSS     2
*int v81;
V81    BSS     2
*int v82;
V82    BSS     2
*int v83;
V83    BSS     2
*int v84;
V84    BSS     2
*int v85;
V85    BSS     2
*int v86;
V86    BSS     2
*int v87;
V87    BSS     2
*int v88;
V88    BSS     2
*int v89;
V89    BSS     2
*int v90;
V90    BSS     2
*int v91;
V91    BSS     2
*int v92;
V92    BSS     2
*int v93;
V93    BSS     2
*int v94;
V94    BSS     2
*int v95;
V95    BSS     2
*int v96;
V96    BSS     2
*int v97;
V97    BSS     2
*int v98;
V98    BSS     2
*int v99;
V99    BSS     2
       END
* 
*   100        source lines processed
* 
*   100        global symbols used
*   0  (max) local symbols used
* 
*   No errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    v51      Variable   Int    1       0
*    v52      Variable   Int    1       0
*    v53      Variable   Int    1       0
*    v54      Variable   Int    1       0
*    v55      Variable   Int    1       0
*    v56      Variable   Int    1       0
*    v57      Variable   Int    1       0
*    v58      Variable   Int    1       0
*    v59      Variable   Int    1       0
*    v60      Variable   Int    1       0
*    v61      Variable   Int    1       0
*    v62      Variable   Int    1       0
*    v63      Variable   Int    1       0
*    v64      Variable   Int    1       0
*    v65      Variable   Int    1       0
*    v66      Variable   Int    1       0
*    v67      Variable   Int    1       0
*    v68      Variable   Int    1       0
*    v69      Variable   Int    1       0
*    v70      Variable   Int    1       0
*    v71      Variable   Int    1       0
*    v72      Variable   Int    1       0
*    v73      Variable   Int    1       0
*    v74      Variable   Int    1       0
*    v75      Variable   Int    1       0
*    v76      Variable   Int    1       0
*    v77      Variable   Int    1       0
*    v78      Variable   Int    1       0
*    v79      Variable   Int    1       0
*    v80      Variable   Int    1       0
*    v81      Variable   Int    1       0
*    v82      Variable   Int    1       0
*    v83      Variable   Int    1       0
*    v84      Variable   Int    1       0
*    v85      Variable   Int    1       0
*    v86      Variable   Int    1       0
*    v87      Variable   Int    1       0
*    v88      Variable   Int    1       0
*    v89      Variable   Int    1       0
*    v90      Variable   Int    1       0
*    v91      Variable   Int    1       0
*    v92      Variable   Int    1       0
*    v93      Variable   Int    1       0
*    v94      Variable   Int    1       0
*    v95      Variable   Int    1       0
*    v96      Variable   Int    1       0
*    v97      Variable   Int    1       0
*    v98      Variable   Int    1       0
*    v99      Variable   Int    1       0
*    v0       Variable   Int    1       0
*    v1       Variable   Int    1       0
*    v2       Variable   Int    1       0
*    v3       Variable   Int    1       0
*    v4       Variable   Int    1       0
*    v5       Variable   Int    1       0
*    v6       Variable   Int    1       0
*    v7       Variable   Int    1       0
*    v8       Variable   Int    1       0
*    v9       Variable   Int    1       0
*    v10      Variable   Int    1       0
*    v11      Variable   Int    1       0
*    v12      Variable   Int    1       0
*    v13      Variable   Int    1       0
*    v14      Variable   Int    1       0
*    v15      Variable   Int    1       0
*    v16      Variable   Int    1       0
*    v17      Variable   Int    1       0
*    v18      Variable   Int    1       0
*    v19      Variable   Int    1       0
*    v20      Variable   Int    1       0
*    v21      Variable   Int    1       0
*    v22      Variable   Int    1       0
*    v23      Variable   Int    1       0
*    v24      Variable   Int    1       0
*    v25      Variable   Int    1       0
*    v26      Variable   Int    1       0
*    v27      Variable   Int    1       0
*    v28      Variable   Int    1       0
*    v29      Variable   Int    1       0
*    v30      Variable   Int    1       0
*    v31      Variable   Int    1       0
*    v32      Variable   Int    1       0
*    v33      Variable   Int    1       0
*    v34      Variable   Int    1       0
*    v35      Variable   Int    1       0
*    v36      Variable   Int    1       0
*    v37      Variable   Int    1       0
*    v38      Variable   Int    1       0
*    v39      Variable   Int    1       0
*    v40      Variable   Int    1       0
*    v41      Variable   Int    1       0
*    v42      Variable   Int    1       0
*    v43      Variable   Int    1       0
*    v44      Variable   Int    1       0
*    v45      Variable   Int    1       0
*    v46      Variable   Int    1       0
*    v47      Variable   Int    1       0
*    v48      Variable   Int    1       0
*    v49      Variable   Int    1       0
*    v50      Variable   Int    1       0
* 
* Macros
* 
*    Name     Definition 
* 
*             
